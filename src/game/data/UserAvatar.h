#pragma once

// A buyable driver picture; its id also names the picture "Avatars/" + id.
class UserAvatar
{
public:
    UserAvatar(int id, int avatarPrice) : id(id), avatarPrice(avatarPrice) {}

    int id;
    int avatarPrice; // coins; 0 for the starting avatar
};
