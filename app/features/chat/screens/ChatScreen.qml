import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvantis

// The chat with the AI assistant ("/chat"). The route's extra may carry {"firstQuestion": text}, which
// the chat sends by itself once the history shows.
Rectangle {
    id: root
    objectName: "chatScreen"

    // The route's extra.
    property var pageArguments

    readonly property ChatScreenCubit cubit: ChatScreenCubit {}
    readonly property chatScreenState viewState: cubit.state

    color: Theme.scaffoldBackground

    ScreenBackground {
        fadeColor: root.color
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            spacing: 0

            AppBarLeading {
                objectName: "backControl"
                showBackButton: root.StackView.index > 0
                onBackRequested: AppRouter.pop()
            }

            CustomAppBarWidget {
                objectName: "appBar"
                Layout.fillWidth: true
                title: "Chat with Orvantis AI"
            }
        }

        ScreenStateView {
            objectName: "chatBody"
            Layout.fillWidth: true
            Layout.fillHeight: true
            status: root.viewState.screenStatus
            errorText: "Something went wrong"
            retryable: false

            ChatView {
                anchors.fill: parent
                messages: root.cubit.messages
                messageCount: root.viewState.messageCount
                typingUsers: root.viewState.typingUsers
                onSendRequested: text => root.cubit.sendMessage(text)
            }
        }
    }

    SnackBarHost {
        id: snackBar
    }

    Connections {
        target: root.cubit
        function onErrorShown(message) {
            snackBar.show(message)
        }
    }

    Component.onCompleted: cubit.open(pageArguments)
    Component.onDestruction: cubit.close()
}
