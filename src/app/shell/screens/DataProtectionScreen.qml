import Ozel.Content
import Ozel.Shell

// The main scene puts the switch for the usage statistics into `lead`.
TextScreen {
    objectName: "DataProtectionScreen"
    title: Texts.shellDataProtection
    textFile: "dataProtection"
    loadsItself: false

    DataProtectionScreenView {}
}
