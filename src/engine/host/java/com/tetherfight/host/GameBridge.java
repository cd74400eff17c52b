package com.tetherfight.host;

/**
 * The host application's way back into the game. The game's JniHost binds the
 * native method when it starts; calls are queued and run on the game's main
 * thread at its next frame, so any thread may call.
 */
public final class GameBridge {
  private GameBridge() {}

  /** Runs operation {@code method} of game object {@code object} with one text argument. */
  public static native void sendMessage(String object, String method, String argument);
}
