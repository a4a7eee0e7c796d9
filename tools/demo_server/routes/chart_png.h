#pragma once

#include <QByteArray>
#include <vector>

// A small price picture for the demo's social posts: the closes as a filled line on a dark card, as an
// RGB PNG of the given size. Lines rise in green and fall in red (first close against last).
QByteArray chartPng(const std::vector<double> &closes, int width, int height);
