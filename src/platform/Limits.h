#pragma once

#include <QtGlobal>

// Every limit of the platform layer in one place.
namespace platform::limits {

// Http: how long a request may take, how much it may bring back, how often it may be redirected.
inline constexpr int HTTP_TIMEOUT_MS = 30000;
inline constexpr qint64 HTTP_MAX_BYTES = 8 * 1024 * 1024;
inline constexpr int HTTP_MAX_REDIRECTS = 5;

// ImageLoader: pictures by address (player photos, medals, flags).
inline constexpr qint64 IMAGE_MAX_BYTES = 4 * 1024 * 1024;
inline constexpr int IMAGE_TIMEOUT_MS = 20000;
inline constexpr int IMAGE_MAX_DIMENSION = 4096;
// Decoder allocation limit in megabytes: one picture of the largest dimension, 32-bit.
inline constexpr int IMAGE_ALLOCATION_MB = IMAGE_MAX_DIMENSION * IMAGE_MAX_DIMENSION * 4 / (1024 * 1024);
// The in-memory cache of decoded pictures, in kilobytes.
inline constexpr int IMAGE_CACHE_KB = 16 * 1024;

// Sound: the synthesised sounds are mono 16-bit PCM at this rate, and none is longer than this.
inline constexpr int SOUND_SAMPLE_RATE = 22050;
inline constexpr int SOUND_MAX_MS = 5000;

// Desktop stand-ins.
inline constexpr int DESKTOP_AD_SHOW_MS = 500; // how long a desktop "advert" stays on
inline constexpr int DESKTOP_AD_REWARD = 10;   // the amount a desktop rewarded video grants
inline constexpr qint64 SOCIAL_PROFILE_MAX_BYTES = 64 * 1024;

} // namespace platform::limits
