#pragma once

#include <QByteArray>
#include <QString>

// A person's stand-in photo for the demo feed: a mirrored five-by-five pattern of squares chosen by
// `seed` (a user id, so each person keeps their picture) on a soft ground, both in the given hue
// (degrees), which the caller spreads over its people. The pattern stays inside the inscribed circle,
// where the app clips avatars. A `size` by `size` RGB PNG.
QByteArray avatarPng(const QString &seed, int hue, int size = 128);
