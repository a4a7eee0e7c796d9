import QtQuick
import Orvantis

// The legal notice: no investment advice.
Column {
    id: root
    objectName: "legalText"
    spacing: 6

    Text {
        objectName: "legalTitle"
        text: "Legal Notice"
        font: Theme.textTheme.bodySmall.font
        color: Theme.textTheme.bodySmall.color
    }

    Text {
        objectName: "legalBody"
        width: root.width
        wrapMode: Text.Wrap
        text: "None of this is meant to be construed as investment advice, and is for entertainment purposes only and does not constitute financial, accounting, or legal advice. We are not a certified financial planner/advisor nor a certified financial analyst nor an economist nor a CPA nor an accountant nor a lawyer. We are not a finance professional through formal education. We will not and cannot be held liable for any actions you take as a result of anything you read here. Conduct your own due diligence, or consult a licensed financial advisor or broker before making any and all investment decisions."
        font: Theme.textTheme.bodySmall.font
        color: Theme.tints.faintText
    }
}
