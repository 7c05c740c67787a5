#include "platform/EventDispatcher.h"

#include <QObject>
#include <gtest/gtest.h>

using platform::Event;
using platform::EventDispatcher;

TEST(EventDispatcher, callsListenersInRegistrationOrderOnce)
{
    EventDispatcher d;
    QObject a, b;
    QStringList calls;
    EXPECT_TRUE(d.addEventListener("x", &a, [&](const Event&) { calls << "a"; }));
    EXPECT_TRUE(d.addEventListener("x", &b, [&](const Event&) { calls << "b"; }));
    EXPECT_FALSE(d.addEventListener("x", &a, [&](const Event&) { calls << "a2"; }));
    d.dispatchEvent(Event("x"));
    EXPECT_EQ(calls, QStringList({"a", "b"}));
}
