import "../controls"

LegalText {
    title: Theme.term("Terms of Use")
    text: Theme.term("Terms of Use Text")
}
