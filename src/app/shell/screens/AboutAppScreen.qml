import Ozel.Content
import Ozel.Shell

TextScreen {
    objectName: "AboutAppScreen"
    title: Texts.shellAboutApp
    textFile: "aboutApp"
    lead: AppSignature {}

    AboutAppScreenView {}
}
