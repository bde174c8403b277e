<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="zones" tilewidth="360" tileheight="360" tilecount="4" columns="0" objectalignment="center">
 <tile id="0"><image source="pictures/coil.png"/></tile>
 <tile id="1"><image source="pictures/wind.png"/></tile>
 <tile id="2"><image source="pictures/sensor.png"/></tile>
 <tile id="3"><image source="pictures/polygon.png"/></tile>
</tileset>
