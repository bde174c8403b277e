<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="coin" tilewidth="96" tileheight="64" tilecount="2" columns="0" objectalignment="center">
 <tileoffset x="-43" y="-43"/>
 <tile id="0"><image source="pictures/coin.png"/></tile>
 <tile id="1"><image source="pictures/pickup.png"/></tile>
</tileset>
