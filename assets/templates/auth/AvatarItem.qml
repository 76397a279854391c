// An avatar as a reward.
AvatarPicture {
    size: 64
}
