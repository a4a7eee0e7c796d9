#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// Hides bars while the user scrolls towards the end of a view and shows them again on the way back.
// It follows the scrolling views attached to it (Flickables and lists) and changes isVisible only
// while exactly one is attached.
class HideNavbar : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isVisible READ isVisible NOTIFY isVisibleChanged)

public:
    using QObject::QObject;

    bool isVisible() const { return m_visible; }

    Q_INVOKABLE void attach(QObject *scrollView);
    Q_INVOKABLE void detach(QObject *scrollView);

Q_SIGNALS:
    void isVisibleChanged();

private Q_SLOTS:
    void onScrolled();

private:
    struct Attached {
        QPointer<QObject> view;
        qreal lastY;
    };

    void setVisible(bool visible);

    QList<Attached> m_attached;
    bool m_visible = true;
};
