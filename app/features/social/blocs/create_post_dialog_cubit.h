#pragma once

#include "app/blocs/state_cell.h"
#include "app/blocs/state_holder.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The create-post dialog's state: the text's length against the limit, whether "Post" is offered, and
// the posting flag. The text is counted in UTF-16 units, blanks included.
struct CreatePostDialogState {
    Q_GADGET
    QML_VALUE_TYPE(createPostDialogState)
    Q_PROPERTY(QStringList selectedImages MEMBER selectedImages)
    Q_PROPERTY(bool isPosting MEMBER isPosting)
    Q_PROPERTY(int length MEMBER length)
    Q_PROPERTY(QString counterText READ counterText)
    Q_PROPERTY(bool isOverLimit READ isOverLimit)
    Q_PROPERTY(bool canPost READ canPost)

public:
    static constexpr int maxLength = 500;

    QStringList selectedImages;
    bool isPosting = false;
    int length = 0;
    bool isBlank = true; // nothing but white space

    QString counterText() const { return QString::number(length) + QStringLiteral("/") + QString::number(maxLength); }
    bool isOverLimit() const { return length > maxLength; }
    bool canPost() const { return !isPosting && !isBlank && !isOverLimit(); }

    friend bool operator==(const CreatePostDialogState &, const CreatePostDialogState &) = default;
};

// Holder of the create-post dialog, started afresh on every opening. Posting is one way: the dialog
// closes right after its post action.
class CreatePostDialogCubit : public StateHolder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CreatePostDialogState state READ state NOTIFY stateChanged)

public:
    explicit CreatePostDialogCubit(QObject *parent = nullptr)
        : StateHolder(parent)
    {
    }

    const CreatePostDialogState &state() const { return m_state.get(); }

    // A new opening of the dialog with the text it starts with: nothing posting, no images.
    Q_INVOKABLE void reset(const QString &text);
    // The text as it now reads in the field.
    Q_INVOKABLE void setText(const QString &text);
    Q_INVOKABLE void setPosting();
    Q_INVOKABLE void removeImage(int index);

private:
    StateCell<CreatePostDialogState> m_state { *this };
};
