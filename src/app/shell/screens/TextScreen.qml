import QtQuick
import Ozel.Content
import Ozel.Platform
import Ozel.Shell
import Ozel.Theme
import Ozel.Widgets

// A long text below the header's title and cross.
ScreenPage {
    id: root

    property alias title: header.title
    // The name of a file in texts/<language>/.
    required property string textFile
    property alias loadsItself: asset.loadOnEnable
    // What stands above the text. Give it `width: parent.width`.
    property alias lead: lead.data

    color: Theme.surface

    ScreenHeader { id: header; state: HeaderState.Close }
    ScreenFpsSetter {}
    LoadTextAsset {
        id: asset
        loadLocalized: true
        loadOnEnable: true
        textAssetResourcesPath: "texts/##/" + root.textFile
        richTextUI: body
    }

    ScrollPage {
        placement: SceneObject.Fill
        padding: Theme.section
        spacing: Theme.section

        Column { id: lead; width: parent.width; visible: children.length > 0 }
        // A web address in the text opens in the browser.
        SceneObject {
            width: parent.width
            height: body.height

            BookLabel { id: body; objectName: "Body"; width: parent.width }
            OpenHyperlinks { richTextLabel: body }
        }
    }
}
