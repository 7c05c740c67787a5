#pragma once

// The installed app's start handler as the main view sees it: on the login view's UI_READY it
// runs the social login and the start-parameter request; when the game's web service has answered
// it fills the settings (as the web start does) and calls Main::onUIReady itself. The mobile code
// supplies the handler through Main::setCreadorMobileHandler; it lives as long as the main view,
// across restarts.
class MainManejadorMovil {
public:
    virtual ~MainManejadorMovil() = default;
    virtual void setup() = 0;
};
