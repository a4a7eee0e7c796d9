#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Hosts an item that was declared elsewhere: takes it in as a visual child and keeps it at the slot's
// size. The item goes back to having no visual parent when the slot lets go of it.
class PageSlot : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *content READ content WRITE setContent NOTIFY contentChanged)

public:
    explicit PageSlot(QQuickItem *parent = nullptr)
        : QQuickItem(parent)
    {
    }
    ~PageSlot() override;

    QQuickItem *content() const { return m_content; }
    void setContent(QQuickItem *content);

Q_SIGNALS:
    void contentChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void release();
    void fit();

    QPointer<QQuickItem> m_content;
};
