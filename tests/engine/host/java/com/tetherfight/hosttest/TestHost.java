package com.tetherfight.hosttest;

/** The player class of the JNI host tests. */
public final class TestHost {
  private TestHost() {}

  /** Declared with its own type, not Object: the game reads it whatever its type. */
  public static TestActivity currentActivity;

  public static void reset() {
    currentActivity = new TestActivity();
  }

  public static void clear() {
    currentActivity = null;
  }

  /** The calls the current activity received, one per line, and forgets them. */
  public static String takeCalls() {
    return currentActivity == null ? "" : currentActivity.takeCalls();
  }
}
