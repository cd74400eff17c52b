package com.tetherfight.hosttest;

import com.tetherfight.host.GameBridge;
import java.util.ArrayList;
import java.util.List;

/**
 * Stands in for the Android activity. Each method records its name and its
 * arguments boxed ("ShowBanner(java.lang.Integer 7)"), so the overload the game
 * picked shows in the record.
 */
public final class TestActivity {
  private final List<String> calls = new ArrayList<>();

  public void ShowBanner(int position) {
    record("ShowBanner", position);
  }

  public void ShowBanner(float position) {
    record("ShowBanner", position);
  }

  public void ShowBanner(String position) {
    record("ShowBanner", position);
  }

  public void HideBanner() {
    record("HideBanner");
  }

  public void LogEvent(String name, int count, float value) {
    record("LogEvent", name, count, value);
  }

  public void ShowInterstitialAd() {
    throw new IllegalStateException("no interstitial loaded");
  }

  /** Answers the way a real ad network does: later, on a thread of its own. */
  public void ShowRewardVideoAd(int watched) {
    record("ShowRewardVideoAd", watched);
    Thread answer =
        new Thread(
            () -> GameBridge.sendMessage("AdService", "OnReward", watched != 0 ? "1" : "0"),
            "reward-answer");
    answer.setDaemon(true);
    answer.start();
  }

  synchronized String takeCalls() {
    String text = String.join("\n", calls);
    calls.clear();
    return text;
  }

  private synchronized void record(String method, Object... args) {
    StringBuilder line = new StringBuilder(method).append('(');
    for (int i = 0; i < args.length; ++i) {
      if (i > 0) line.append(", ");
      line.append(args[i].getClass().getName()).append(' ').append(args[i]);
    }
    calls.add(line.append(')').toString());
  }
}
