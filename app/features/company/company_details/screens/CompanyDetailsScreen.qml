import QtQuick
import QtQuick.Controls
import Orvantis

// The page of "/company/:ticker": one listed company with its header, favourite star, stock trade
// control, nine tab chips and the selected tab. The holder reads the route's arguments (the path's
// ticker, the extra's "ticker" and "company"); without any ticker the page says so and loads nothing.
Rectangle {
    id: root
    objectName: "companyDetailsScreen"

    // The path parameter "ticker".
    property string ticker
    // The router's navigation extra, when it gives any.
    property var pageArguments

    readonly property CompanyDetailsCubit cubit: CompanyDetailsCubit {}
    property bool hasTicker: false

    color: Theme.scaffoldBackground

    Component.onCompleted: {
        hasTicker = cubit.open(ticker, pageArguments)
        content.startFollowing()
    }
    Component.onDestruction: cubit.close()

    Text {
        objectName: "noCompanyText"
        anchors.centerIn: parent
        visible: !root.hasTicker
        text: "No company data available"
        font: Theme.textTheme.bodyLarge.font
        color: Theme.colorScheme.onSurface
    }

    CompanyDetailsContent {
        id: content
        objectName: "content"
        anchors.fill: parent
        visible: root.hasTicker
        cubit: root.cubit
        canGoBack: root.StackView.index > 0
    }
}
