import QtQuick
import QtQuick.Layouts
import Orvantis

// The assets or the liabilities and equity section: the caption with the report date, the pie (a
// skeleton while it has no slices) and the explanatory text that opens when tapped. `section` is
// made in C++.
CompanyDetailTabSection {
    id: root
    signal showMoreToggled(string key)

    property var section: ({})
    readonly property var slices: section.chartData || []

    visible: section.shown === true
    title: section.title || ""
    failure: section.failure || ""

    Text {
        objectName: "compositionCaption"
        Layout.fillWidth: true
        text: root.section.caption || ""
        wrapMode: Text.Wrap
        font: Theme.textTheme.bodyMedium.withWeight(700).font
        color: Theme.colorScheme.onPrimary
    }

    Item {
        Layout.fillWidth: true
        Layout.topMargin: 10
        Layout.preferredHeight: pie.visible ? pie.implicitHeight : skeleton.implicitHeight

        CustomPieChartWidget {
            id: pie
            objectName: "compositionChart"
            width: parent.width
            visible: root.slices.length > 0
            chartData: root.slices
            backend: 2
        }

        SkeletonPieChart {
            id: skeleton
            anchors.centerIn: parent
            visible: root.slices.length === 0
            segments: 4
        }
    }

    CompanyDetailTabDetailsText {
        objectName: "compositionDetails"
        Layout.fillWidth: true
        Layout.topMargin: 10
        Layout.bottomMargin: 20
        html: root.section.detailsHtml || ""
        open: root.section.detailsOpen === true
        onClicked: root.showMoreToggled(root.section.showMoreKey)
    }
}
