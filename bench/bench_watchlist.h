#pragma once

#include <QStringList>

// The twenty demo companies a whole-watchlist search covers in the benches.
inline const QStringList benchWatchlist = { "AAPL",
    "COST",
    "CVX",
    "GOOGL",
    "HD",
    "JNJ",
    "JPM",
    "KO",
    "META",
    "MSFT",
    "NKE",
    "NVDA",
    "PEP",
    "PG",
    "TSLA",
    "UNH",
    "V",
    "WMT",
    "XOM",
    "AMZN" };
