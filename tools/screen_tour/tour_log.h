#pragma once

#include <QFile>
#include <QString>

// The tour's log file: the app's console lines, Qt's messages and the demo server's output. Warnings
// that come from the app's QML also go to standard error, since they point at faults of a screen.
class TourLog
{
public:
    // Takes over Qt's messages and the app's console until it goes.
    explicit TourLog(const QString &path);
    ~TourLog();
    TourLog(const TourLog &) = delete;
    TourLog &operator=(const TourLog &) = delete;

    void write(const QString &line);
    QString path() const { return m_file.fileName(); }

private:
    QFile m_file;
};
