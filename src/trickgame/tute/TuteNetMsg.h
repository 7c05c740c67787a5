#pragma once

#include <QLatin1StringView>

// The outgoing code of the Tute family: an announcement, with its kind letter.
class TuteNetMsg {
public:
    static constexpr QLatin1StringView MSG_CANTO_TUTE{"1035"};
};
