<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="mechanisms" tilewidth="192" tileheight="136" tilecount="6" columns="0" objectalignment="center">
 <tile id="0"><image source="pictures/switch.png"/></tile>
 <tile id="1"><image source="pictures/spring.png"/></tile>
 <tile id="2"><image source="pictures/teleportIn.png"/></tile>
 <tile id="3"><image source="pictures/teleportOut.png"/></tile>
 <tile id="4"><image source="pictures/gear.png"/></tile>
 <tile id="5"><image source="pictures/paddle.png"/></tile>
</tileset>
