import Ozel.Content
import Ozel.Shell

TextScreen {
    objectName: "DownloadScreen"
    title: Texts.shellDownloads
    textFile: "downloads"

    DownloadScreen {}
}
