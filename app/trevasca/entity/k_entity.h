#pragma once

#include <array>
#include <concepts>
#include <optional>

namespace Trevasca
{

// The indicator fields of a candle record. Each is unset until the DataUtil step that writes it has run;
// a 0 in the averages means that the period is not full yet.
struct KEntity {
    std::optional<std::array<double, 3>> maValues; // close averages over 5, 10 and 20 records
    std::optional<double> bollUpper;
    std::optional<double> bollMiddle;
    std::optional<double> bollLower;
    std::optional<double> bollMa; // 20-record close average
    std::optional<double> volumeMa5;
    std::optional<double> volumeMa10;
    std::optional<double> k;
    std::optional<double> d;
    std::optional<double> j;
    std::optional<double> rsi;
    std::optional<double> wr;
    std::optional<double> cci;
    std::optional<double> dea;
    std::optional<double> dif;
    std::optional<double> macd;

    friend bool operator==(const KEntity &, const KEntity &) = default;
};

// The narrow parts of a record that each pane reads.
template <class T>
concept CandleEntity = requires(const T &e)
{
    {
        e.open
        } -> std::convertible_to<double>;
    {
        e.high
        } -> std::convertible_to<double>;
    {
        e.low
        } -> std::convertible_to<double>;
    {
        e.close
        } -> std::convertible_to<double>;
    e.maValues;
    e.bollUpper;
    e.bollMiddle;
    e.bollLower;
    e.bollMa;
};

template <class T>
concept VolumeEntity = requires(const T &e)
{
    {
        e.open
        } -> std::convertible_to<double>;
    {
        e.close
        } -> std::convertible_to<double>;
    {
        e.vol
        } -> std::convertible_to<double>;
    e.volumeMa5;
    e.volumeMa10;
};

template <class T>
concept KDJEntity = requires(const T &e)
{
    e.k;
    e.d;
    e.j;
};

template <class T>
concept RSIEntity = requires(const T &e)
{
    e.rsi;
};

template <class T>
concept WREntity = requires(const T &e)
{
    e.wr;
};

template <class T>
concept CCIEntity = requires(const T &e)
{
    e.cci;
};

template <class T>
concept MACDEntity = KDJEntity<T> && RSIEntity<T> && WREntity<T> && CCIEntity<T> && requires(const T &e)
{
    e.dea;
    e.dif;
    e.macd;
};

} // namespace Trevasca
