/*
 * Each action copies the current state, changes its fields and publishes the copy. reset publishes
 * a default state first, so setText recomputes length and blankness on a clean state.
 */
#include "app/features/social/blocs/create_post_dialog_cubit.h"

void CreatePostDialogCubit::reset(const QString &text)
{
    m_state.publish(CreatePostDialogState {});
    setText(text);
}

void CreatePostDialogCubit::setText(const QString &text)
{
    CreatePostDialogState next = state();
    next.length = int(text.size());
    next.isBlank = text.trimmed().isEmpty();
    m_state.publish(std::move(next));
}

void CreatePostDialogCubit::setPosting()
{
    CreatePostDialogState next = state();
    next.isPosting = true;
    m_state.publish(std::move(next));
}

void CreatePostDialogCubit::removeImage(int index)
{
    // An index outside the list is ignored, and nothing is published.
    if (index < 0 || index >= state().selectedImages.size())
        return;
    CreatePostDialogState next = state();
    next.selectedImages.removeAt(index);
    m_state.publish(std::move(next));
}
