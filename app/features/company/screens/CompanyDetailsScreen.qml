import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvantis

// A company's details; its ticker comes from the path. Until the full details screen comes, this is the
// host of the company tabs: a chip per tab of the tab table over a scrolling area whose Loader creates the
// selected tab anew on every switch, so its holder loads at once and closes with it.
Rectangle {
    id: root

    // The path parameter "ticker".
    property string ticker
    // The router's navigation extra, when it gives any: {"tab": title} opens that tab first.
    property var pageArguments

    // The company every tab is given: made from the ticker.
    readonly property companyValue company: CompanyValues.placeholder(ticker)
    property int selectedTab: Math.max(0, CompanyDetailsTabs.indexOf((pageArguments || {}).tab || ""))
    // The selected tab's view type from the tab table; "" shows "Coming soon".
    readonly property string selectedView: CompanyDetailsTabs.view(selectedTab)

    color: Theme.scaffoldBackground

    ScreenBackground {}

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 28
        spacing: Theme.spacing.md

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.spacing.sm
            Layout.rightMargin: Theme.spacing.xxl
            spacing: Theme.spacing.sm

            // Back to the page below, when there is one.
            AppBarLeading {
                objectName: "backControl"
                showBackButton: root.StackView.index > 0
                onBackRequested: AppRouter.pop()
            }

            GradientText {
                objectName: "screenTitle"
                Layout.leftMargin: root.StackView.index > 0 ? 0 : Theme.spacing.xl
                text: "Company Details"
                font: Theme.textTheme.headlineLarge.withSize(30).withWeight(600).font
                colors: Theme.gradientColors(GradientType.Primary)
                stops: Theme.gradientStops
            }

            Text {
                objectName: "tickerText"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignBaseline
                text: root.ticker
                elide: Text.ElideRight
                font: Theme.textTheme.titleMedium.font
                color: Theme.tints.mutedText
            }
        }

        CompanyTabChips {
            objectName: "tabChips"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.spacing.xxl
            Layout.rightMargin: Theme.spacing.xxl
            titles: CompanyDetailsTabs.titles
            selectedIndex: root.selectedTab
            onTabSelected: index => root.selectedTab = index
        }

        Flickable {
            id: scroller
            objectName: "tabScroller"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: width
            contentHeight: tabLoader.height + Theme.spacing.xxxl
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            Loader {
                id: tabLoader
                objectName: "tabLoader"
                x: Theme.spacing.xxl
                width: scroller.width - 2 * Theme.spacing.xxl
                sourceComponent: root.selectedView !== "" ? RouteScreens.component(root.selectedView) : comingSoon
            }
        }
    }

    // Every tab gets the company as soon as it is made.
    Binding {
        target: tabLoader.item
        property: "company"
        value: root.company
        when: tabLoader.item !== null
    }

    Component {
        id: comingSoon

        Text {
            property companyValue company
            objectName: "comingSoon"
            topPadding: 60
            horizontalAlignment: Text.AlignHCenter
            text: "Coming soon"
            font: Theme.textTheme.titleMedium.font
            color: Theme.tints.mutedText
        }
    }
}
