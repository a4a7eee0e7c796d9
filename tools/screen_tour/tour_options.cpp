/*
 * Turns the command line into TourOptions, checking each value and throwing TourFailure at the
 * first bad one. Extras and clicks are cross-checked against the routes once all options are read.
 * describe is shared by parsing and by tourUsage, so the help text lists exactly the options that
 * are accepted. screenshotName turns a route into a file name.
 */
#include "tour_options.h"

#include <QCommandLineParser>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QUrl>

namespace
{
// These options live at namespace scope because describe registers them and parseTourOptions looks
// up their values through the same objects.
const QCommandLineOption sizeOption(QStringLiteral("size"),
    QStringLiteral("Window size WIDTHxHEIGHT; repeat for several (default 1440x900)."),
    QStringLiteral("WxH"));
const QCommandLineOption outOption(
    QStringLiteral("out"), QStringLiteral("Folder of the pictures (default: screens)."), QStringLiteral("folder"));
const QCommandLineOption extraOption(QStringLiteral("extra"),
    QStringLiteral("A route's navigation extra as JSON, e.g. '/trades={\"trades\":[]}'; repeatable. "
                   "{\"strategyDefinition\":ID} and {\"strategy\":ID} stand for a catalogue strategy."),
    QStringLiteral("route=JSON"));
const QCommandLineOption clickOption(QStringLiteral("click"),
    QStringLiteral("A button to click once the route has settled at the first size, by its object name, e.g. "
                   "'/correlation-results=startButton' (the last one shown; NAME#N the N-th, from 1); repeatable, "
                   "clicked in order, each followed by a settle."),
    QStringLiteral("route=objectName"));
const QCommandLineOption serverOption(QStringLiteral("server"),
    QStringLiteral("API base URL of a running demo server on this machine (default: start one)."),
    QStringLiteral("URL"));
const QCommandLineOption overOption(QStringLiteral("over"),
    QStringLiteral("Open this location first and push each route above it (default: go to each route)."),
    QStringLiteral("location"));
const QCommandLineOption settleOption(QStringLiteral("settle-limit"),
    QStringLiteral("Seconds a screen may take to settle (default 30)."),
    QStringLiteral("seconds"));
const QCommandLineOption helpOption(
    QStringList { QStringLiteral("h"), QStringLiteral("help") }, QStringLiteral("Show this help."));

void describe(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Signs in to the demo server as the demo user and saves a picture of the app's window "
                       "at each route, once the screen has settled."));
    parser.addOptions(
        { sizeOption, outOption, extraOption, clickOption, serverOption, overOption, settleOption, helpOption });
    parser.addPositionalArgument(QStringLiteral("routes"), QStringLiteral("Locations to show, e.g. /home /trade-log"));
}

QSize parseSize(const QString &text)
{
    // Each side is 1 to 5 digits with no leading zero, so 1..99999. Both "0x900" and "1440X900"
    // are rejected.
    static const QRegularExpression pattern(QStringLiteral("^([1-9][0-9]{0,4})x([1-9][0-9]{0,4})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        throw TourFailure(QStringLiteral("--size %1: expected WIDTHxHEIGHT, e.g. 1440x900").arg(text));
    return { match.captured(1).toInt(), match.captured(2).toInt() };
}

std::pair<QString, QVariant> parseExtra(const QString &text)
{
    // The split is at the first "=", so the JSON may itself contain "=". A route is required
    // before it: "/trades={\"trades\":[]}" gives "/trades" and a map holding an empty list.
    const qsizetype split = text.indexOf(QLatin1Char('='));
    if (split <= 0 || !text.startsWith(QLatin1Char('/')))
        throw TourFailure(
            QStringLiteral("--extra %1: expected ROUTE=JSON, e.g. /chat={\"firstQuestion\":\"Hi\"}").arg(text));
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(text.mid(split + 1).toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        throw TourFailure(QStringLiteral("--extra %1: the JSON does not read (%2 at character %3)")
                              .arg(text, error.errorString())
                              .arg(error.offset));
    // A later --extra for the same route replaces the earlier one, because the caller uses insert.
    return { text.left(split), json.toVariant() };
}

// The tour signs in with the demo user's code, so it talks to nothing but a server on this machine.
QString checkServer(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    const bool loopback = url.host() == QStringLiteral("localhost") || QHostAddress(url.host()).isLoopback();
    if (!url.isValid() || (url.scheme() != QStringLiteral("http") && url.scheme() != QStringLiteral("https"))
        || !loopback)
        throw TourFailure(QStringLiteral("--server %1: expected the http(s) API base URL of a demo server on this "
                                         "machine, e.g. http://127.0.0.1:8787/api/v2")
                              .arg(text));
    return text.endsWith(QLatin1Char('/')) ? text.chopped(1) : text;
}
} // namespace

TourOptions parseTourOptions(const QStringList &arguments)
{
    QCommandLineParser parser;
    describe(parser);
    // QCommandLineParser treats the first entry as the program name, and the caller passes the
    // arguments without it, so a name is prepended here.
    if (!parser.parse(QStringList { QStringLiteral("orvantis_screen_tour") } + arguments))
        throw TourFailure(parser.errorText());

    TourOptions options;
    // Help is only recorded here. It lets an empty route list pass below, and main prints the
    // usage.
    options.helpRequested = parser.isSet(helpOption);
    for (const QString &size : parser.values(sizeOption))
        options.sizes.append(parseSize(size));
    if (options.sizes.isEmpty())
        options.sizes.append(QSize(1440, 900));
    options.outputDir = parser.isSet(outOption) ? parser.value(outOption) : QStringLiteral("screens");
    for (const QString &text : parser.values(extraOption)) {
        const auto [route, extra] = parseExtra(text);
        options.extras.insert(route, extra);
    }
    for (const QString &text : parser.values(clickOption)) {
        const qsizetype split = text.indexOf(QLatin1Char('='));
        // Both the route and the object name must be non-empty. Repeated --click options for one
        // route build up in the order they were given.
        if (split <= 0 || split == text.size() - 1 || !text.startsWith(QLatin1Char('/')))
            throw TourFailure(
                QStringLiteral("--click %1: expected ROUTE=OBJECTNAME, e.g. /correlation-results=startButton")
                    .arg(text));
        options.clicks[text.left(split)].append(text.mid(split + 1));
    }
    if (parser.isSet(serverOption))
        options.server = checkServer(parser.value(serverOption));
    // When --over is not set, the value is empty, which means each route is opened directly.
    options.over = parser.value(overOption);
    if (parser.isSet(settleOption)) {
        bool ok = false;
        const double seconds = parser.value(settleOption).toDouble(&ok);
        if (!ok || seconds <= 0)
            throw TourFailure(
                QStringLiteral("--settle-limit %1: expected a number of seconds").arg(parser.value(settleOption)));
        // Fractional seconds are truncated to whole milliseconds: "2.5" gives 2500 ms.
        options.settleLimit = std::chrono::milliseconds(qint64(seconds * 1000));
    }
    options.routes = parser.positionalArguments();
    for (const QString &route : options.routes) {
        if (!route.startsWith(QLatin1Char('/')))
            throw TourFailure(QStringLiteral("%1: a route starts with \"/\", e.g. /home").arg(route));
    }
    // Keys must match a route exactly as typed, so "/home/" does not match "/home".
    for (auto it = options.extras.cbegin(); it != options.extras.cend(); ++it) {
        if (!options.routes.contains(it.key()))
            throw TourFailure(QStringLiteral("--extra names %1, which is not among the routes to show").arg(it.key()));
    }
    for (auto it = options.clicks.cbegin(); it != options.clicks.cend(); ++it) {
        if (!options.routes.contains(it.key()))
            throw TourFailure(QStringLiteral("--click names %1, which is not among the routes to show").arg(it.key()));
    }
    if (options.routes.isEmpty() && !options.helpRequested)
        throw TourFailure(QStringLiteral("Name at least one route, e.g. /home"));
    return options;
}

QString tourUsage()
{
    // A fresh parser with the same options is built so that the usage text matches what
    // parseTourOptions accepts.
    QCommandLineParser parser;
    describe(parser);
    return parser.helpText();
}

QString screenshotName(const QString &route, const QSize &size, bool severalSizes)
{
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]+"));
    QString name = route.mid(1);
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    // Each run of other characters becomes one "_", and "-" is kept: "/trade log?x=1" gives
    // "trade_log_x_1".
    name.replace(unsafe, QStringLiteral("_"));
    // The "root" prefix also stops a leading dot from making a hidden file: "/.cache" gives
    // "root.cache".
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        name.prepend(QStringLiteral("root"));
    // The size is added only when there are several sizes, which keeps the names of the same route
    // distinct.
    if (severalSizes)
        name += QStringLiteral("-%1x%2").arg(size.width()).arg(size.height());
    return name;
}
