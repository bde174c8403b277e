<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="core" tilewidth="96" tileheight="64" tilecount="9" columns="0" objectalignment="center">
 <tile id="0"><image source="pictures/bulb.png"/></tile>
 <tile id="1"><image source="pictures/start.png"/></tile>
 <tile id="2"><image source="pictures/exit.png"/></tile>
 <tile id="3"><image source="pictures/gravity.png"/></tile>
 <tile id="4"><image source="pictures/wall.png"/></tile>
 <tile id="5"><image source="pictures/iron.png"/></tile>
 <tile id="6"><image source="pictures/corner.png"/></tile>
 <tile id="7"><image source="pictures/glass.png"/></tile>
 <tile id="8"><image source="pictures/catapult.png"/></tile>
</tileset>
