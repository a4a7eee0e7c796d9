import QtQuick
import Orvantis

// A screen's body with its common states: `status` picks the content (the children), the loading
// view (with the screen's skeleton, if any), the error view with "Retry", or the empty text.
Item {
    id: root
    objectName: "screenStateView"
    signal retry

    property int status: ScreenStatus.Content
    property Component loadingSkeleton: null
    property string errorText
    property bool retryable: true
    property string emptyText
    property string emptyGlyph
    default property alias content: contentArea.data

    Item {
        id: contentArea
        objectName: "contentArea"
        anchors.fill: parent
        visible: root.status === ScreenStatus.Content
    }

    LoadingView {
        anchors.fill: parent
        visible: root.status === ScreenStatus.Loading
        skeleton: root.loadingSkeleton
    }

    ErrorView {
        anchors.fill: parent
        visible: root.status === ScreenStatus.Error
        message: root.errorText
        retryable: root.retryable
        onRetry: root.retry()
    }

    EmptyView {
        anchors.fill: parent
        visible: root.status === ScreenStatus.Empty
        text: root.emptyText
        glyph: root.emptyGlyph
    }
}
