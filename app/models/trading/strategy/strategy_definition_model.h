#pragma once

#include <QString>
#include <optional>
#include <vector>

// One strategy kind as the strategy screens show and select it. The catalogue is fixed in the app; its
// ids are the ones the server's filters, the filter sets and the strategy engine use.
struct StrategyDefinition {
    QString id;
    QString name;
    QString description;
    bool isShort = false; // sells options
    bool isCovered = false; // the short position is covered by cash or shares
    bool isBullish = false;
    bool isBearish = false;
    bool isNeutral = false;
    QString category; // "basic", "spread", "neutral", "complex" or "stock"
    int legsCount = 0;
    int maxDte = 0;
    int minDte = 0;
    double maxDelta = 0;
    double minDelta = 0;
    QString riskLevel; // "low", "medium" or "high"
    bool hasUnlimitedRisk = false;
    bool hasUnlimitedProfit = false;

    // The 19 kinds in display order, built anew on each call.
    static std::vector<StrategyDefinition> getAllStrategies();
    // Exact, case-sensitive match on id.
    static std::optional<StrategyDefinition> getStrategyById(const QString &id);
    // Kinds whose name, description or category contains the text, ignoring case; all for an empty text.
    static std::vector<StrategyDefinition> searchStrategies(const QString &text);

    // "naked", "covered", "basic" or "spread", for the details screen.
    QString strategyType() const;

    friend bool operator==(const StrategyDefinition &, const StrategyDefinition &) = default;
};
