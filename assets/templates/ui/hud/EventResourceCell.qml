ResourceCell {
    isEvent: true
}
