/*
 * Answers sound requests without making any sound: each one yields a new channel that counts as
 * playing until it is stopped.
 */
#pragma once

#include "platform/Sound.h"

#include <QStringList>

// Records the names of the sounds played.
class FakeSound final : public platform::Sound {
public:
    class Canal final : public platform::SoundChannel {
    public:
        void stop() override { sonando = false; }
        bool playing() const override { return sonando; }
        bool sonando = true;
    };

    std::shared_ptr<platform::SoundChannel> play(const QString& name, double, int) override
    {
        // Noted whatever habilitado says, so the list also holds requests made while disabled.
        tocados << name;
        return std::make_shared<Canal>();
    }
    void setEnabled(bool on) override { habilitado = on; }
    bool enabled() const override { return habilitado; }

    QStringList tocados;
    bool habilitado = true;
};
