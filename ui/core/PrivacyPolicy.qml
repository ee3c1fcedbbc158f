import "../controls"

LegalText {
    title: Theme.term("Privacy Policy")
    text: Theme.term("Privacy Policy Text")
}
