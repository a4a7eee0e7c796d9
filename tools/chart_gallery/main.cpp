#include "tools/chart_gallery/gallery_data.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QUrl>

// orvantis_chart_gallery [--page line|bar|pie|treemap|skeleton|candle|series]: every chart kind of the app on the demo
// market's data, importing the app's module from the data folder beside the executable.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvantis chart gallery"));

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption page(QStringLiteral("page"),
        QStringLiteral("The page shown first: line, bar, pie, treemap, skeleton, candle or series."),
        QStringLiteral("page"),
        QStringLiteral("line"));
    parser.addOption(page);
    parser.process(application);

    GalleryData data;
    QQmlApplicationEngine engine;
    engine.addImportPath(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data")));
    engine.setInitialProperties(
        { { QStringLiteral("gallery"), QVariant::fromValue(&data) }, { QStringLiteral("page"), parser.value(page) } });
    engine.load(QUrl(QStringLiteral("qrc:/chart_gallery/ChartGallery.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    return QApplication::exec();
}
