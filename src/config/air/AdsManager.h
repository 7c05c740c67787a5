#pragma once

#include <QString>
#include <functional>

namespace platform {
class Event;
class Stage;
class View;
} // namespace platform

// Adverts of the installed app, over the platform's advertising facility: an interstitial when
// the user sits down at a table, and after a table at which a match was played the offer of a
// rewarded video, whose reward is claimed from the operator's validation endpoint. Started at most
// once per client life, and only with a publisher id; on the web build never, and every operation
// then does nothing.
class AdsManager {
public:
    // The message window type of the reward offer ("rewardads" with OK and Cancel).
    static constexpr int CONSULTA_VER_AD = 14;

    // Opens the offer window of type CONSULTA_VER_AD in `donde`, whose OK button runs `alAceptar`;
    // returns the window (closed by removing it from its parent). Handed in from above, where the
    // message windows live.
    using AbrirOferta =
        std::function<platform::View*(platform::View* donde, std::function<void()> alAceptar)>;
    static void setAbrirOferta(AbrirOferta abrir);
    // The clock (Unix milliseconds) and the random draw in [0, 1) of the claim; the system's by
    // default.
    static void setFuentes(std::function<qint64()> relojUnixMs, std::function<double()> azar);

    // Starts the facility once, when the publisher id is not empty. The lobby scene calls it at
    // every set-up; the stage is where the facility shows its adverts.
    static void init(const QString& publisherId, platform::Stage* stage = nullptr);
    // A loaded interstitial is shown (and is no longer ready); otherwise nothing.
    static void showAd();
    // With a rewarded video ready: the previous offer window is closed and a new one opened in
    // `donde`; its OK shows the video. Otherwise nothing.
    static void offerV4VC(platform::View* donde);
    // Closes the offer window; a ready video is shown (and is no longer ready).
    static void showV4VC(const platform::Event* e = nullptr);
    static void loadNextInterstitial(const platform::Event* e = nullptr);
    static void loadNextRewarded(const platform::Event* e = nullptr);

    static bool inited();
    static bool interstitialListo();
    static bool recompensaListo();
    // The offer window open now, or null.
    static platform::View* ventanaOferta();

    // Back to a fresh client life (tests, shutdown): pending retries and the claim in flight are
    // dropped.
    static void reiniciar();

private:
    static void reclamar(int amount);
};
