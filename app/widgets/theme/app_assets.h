#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// Addresses of the images and other files that ship inside the app.
class AppAssets : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The screen background of the theme in force (always the dark one).
    Q_PROPERTY(QUrl backgroundImage READ backgroundImage CONSTANT)

public:
    using QObject::QObject;

    // "assets/icons/back.png" and the like.
    Q_INVOKABLE static QUrl url(const QString &path);
    static QUrl backgroundImage();
};
