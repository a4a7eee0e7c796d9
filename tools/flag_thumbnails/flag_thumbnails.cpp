#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <cstdio>

// Build step: `flag_thumbnails OUT_DIR WIDTH HEIGHT FLAG.png...` writes each flag picture scaled
// down to WIDTH x HEIGHT into OUT_DIR under its own file name, so the app ships small pictures.
int main(int argc, char **argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: flag_thumbnails OUT_DIR WIDTH HEIGHT FLAG.png...\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const int width = QByteArray(argv[2]).toInt();
    const int height = QByteArray(argv[3]).toInt();
    if (!QDir().mkpath(out.path()) || width <= 0 || height <= 0) {
        std::fprintf(stderr, "flag_thumbnails: bad output folder or size\n");
        return 2;
    }
    for (int i = 4; i < argc; ++i) {
        const QString source = QString::fromLocal8Bit(argv[i]);
        const QImage image(source);
        if (image.isNull()) {
            std::fprintf(stderr, "flag_thumbnails: cannot read %s\n", argv[i]);
            return 1;
        }
        const QImage thumbnail = image.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        const QString target = out.filePath(QFileInfo(source).fileName());
        if (!thumbnail.save(target, "PNG")) {
            std::fprintf(stderr, "flag_thumbnails: cannot write %s\n", qPrintable(target));
            return 1;
        }
    }
    return 0;
}
