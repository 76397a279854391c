InfoOverlay {
    topic: "vault"
    icons: ["icons/unlock", "icons/vault", "icons/up"]
}
