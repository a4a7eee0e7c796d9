import QtQuick
import QtQuick.Layouts
import Orvantis

// The similar-chart search for one ticker ("/correlation-results" with {"ticker"}): a spinner while
// the search is prepared, its error, or one scrolling page of the introduction, the ticker's chart,
// the strategy choice and Start, the progress, the results' statistics and charts, and a card for
// each of the 20 strongest matches (made as they scroll near).
Rectangle {
    id: root
    objectName: "correlationResultsScreen"

    property var pageArguments

    readonly property CorrelationResultsCubit cubit: CorrelationResultsCubit {}
    readonly property CorrelationResultsPage page: CorrelationResultsPage {
        cubit: root.cubit
    }
    readonly property real margin: width >= 700 ? Theme.spacing.xxl : Theme.spacing.lg

    color: Theme.scaffoldBackground

    ScreenBackground {
        fadeColor: root.color
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        CustomSliverAppBarWidget {
            objectName: "appBar"
            Layout.fillWidth: true
            title: "Correlations"
            showBackButton: AppRouter.canPop
            onBackRequested: AppRouter.pop()
        }

        Item {
            objectName: "correlationBody"
            Layout.fillWidth: true
            Layout.fillHeight: true

            CircularSpinner {
                objectName: "pageLoading"
                anchors.centerIn: parent
                visible: root.page.status === ScreenStatus.Loading
            }

            Text {
                objectName: "errorText"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - 2 * root.margin)
                visible: root.page.status === ScreenStatus.Error
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: root.page.errorText
                font: Theme.textTheme.bodyLarge.font
                color: Theme.colorScheme.onSurface
            }

            CorrelationResultsList {
                objectName: "resultsList"
                anchors.fill: parent
                visible: root.page.status === ScreenStatus.Content
                page: root.page
                margin: root.margin
            }
        }
    }

    Component.onCompleted: page.open(pageArguments)
    Component.onDestruction: cubit.close()
}
