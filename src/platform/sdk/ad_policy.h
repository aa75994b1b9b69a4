#pragma once

namespace pellora {

// Every ad timing and frequency of the game, so that one file answers "how long, how often".
// Times are game seconds. It sits beside the stand-in network because that network reads its
// defaults from here, and the engine never reads game headers; the game's ad code reads the rest.
struct AdPolicy {
  // An element loads again this long after its load failed (as often as it fails), and after
  // its ad was closed.
  static constexpr float ReloadAfterFailSeconds = 5.0f;
  static constexpr float ReloadAfterCloseSeconds = 0.2f;

  // The native splash lets the game in after this wait unless its ad failed first.
  static constexpr float NativeSplashWaitSeconds = 8.0f;
  // The interstitial splash waits this long after the SDK is ready before it loads the game
  // scene, then looks for a ready interstitial this many times, this far apart.
  static constexpr float SplashFirstWaitSeconds = 1.0f;
  static constexpr int SplashReadyChecks = 7;
  static constexpr float SplashCheckSeconds = 1.0f;
  // Seconds from the interstitial splash's first frame to the game, at the latest.
  static constexpr float SplashDeadlineSeconds = 9.5f;

  // An interstitial follows every won level whose number, once won, is a multiple of this.
  static constexpr int InterstitialEveryLevels = 3;

  // A show simulated without the SDK raises the impression, the reward and the close this far
  // apart.
  static constexpr float SimulatedShowStepSeconds = 0.5f;

  // The stand-in network, by default as a player meets it: it starts after StandInInitDelay,
  // each fill attempt takes a delay drawn from [StandInFillDelayMin, StandInFillDelayMax] and
  // fills with StandInFillRate, and a sample ad runs StandInAdSeconds.
  static constexpr double StandInInitDelay = 0.5;
  static constexpr double StandInFillDelayMin = 0.5;
  static constexpr double StandInFillDelayMax = 2.0;
  static constexpr float StandInFillRate = 1.0f;
  static constexpr double StandInAdSeconds = 5.0;
};

}  // namespace pellora
