#pragma once

#include "app/models/trading/option/option_model.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_set>
#include <vector>

// The options of one side ("call", "put", ...) of one expiration, strike by strike in insertion order. All
// options lie in one contiguous array in that order, so walking a side and looking up a strike allocate
// nothing; the indexes below are kept up to date on every change.
class OptionChainSide
{
public:
    explicit OptionChainSide(QString name)
        : m_name(std::move(name))
    {
    }

    const QString &name() const { return m_name; }

    // Strike keys in insertion order, and the options stored under each.
    std::span<const double> strikes() const { return m_strikes; }
    std::span<const Option> optionsAt(size_t strikeIndex) const;
    // Options under the strike key equal to `strike`; empty when there is none.
    std::span<const Option> optionsAtStrike(double strike) const;

    // Every option, strike by strike, each strike's list in order.
    std::span<const Option> options() const { return m_options; }
    // The options' own strike fields in that order, each value once (first occurrence kept).
    std::span<const double> optionStrikes() const { return m_optionStrikes; }
    // True while the options' own strikes never descend in that order and none is NaN, so that the
    // options of a strike range form one stretch of options().
    bool optionsAscendByStrike() const { return m_optionsByStrike; }

    // Of all options, the one whose strike is nearest to price; on equal distance (or a distance that is
    // not a number) the later option wins. Null when the side holds no option. Valid while the side lives.
    const Option *closestToPrice(double price) const;

    // Stores `options` under the strike key, replacing (in its place) a list stored under an equal key, or
    // appending the key.
    void setOptions(double strike, std::vector<Option> options);

private:
    size_t begin(size_t strikeIndex) const { return strikeIndex == 0 ? 0 : m_ends[strikeIndex - 1]; }
    // The index of the key equal to strike, by binary search while the keys ascend.
    std::optional<size_t> keyIndex(double strike) const;
    void replaceOptions(size_t strikeIndex, std::vector<Option> options);
    void appendOptionStrikes(std::span<const Option> added);

    QString m_name;
    std::vector<double> m_strikes;
    std::vector<uint32_t> m_ends; // end of each strike's options in m_options
    std::vector<Option> m_options;
    std::vector<double> m_optionStrikes;
    std::unordered_set<double> m_seenStrikes; // of m_optionStrikes, filled once they are out of order
    // Binary search applies while the number keys ascend strictly ahead of any NaN key (NaN keys equal
    // nothing and are never looked up) and while the options' strikes never descend (no NaN).
    size_t m_numberKeys = 0;
    bool m_keysAscending = true;
    bool m_optionsByStrike = true;
};
