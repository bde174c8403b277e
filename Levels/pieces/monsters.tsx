<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="monsters" tilewidth="320" tileheight="300" tilecount="4" columns="0" objectalignment="center">
 <tile id="0"><image source="pictures/spider.png"/></tile>
 <tile id="1"><image source="pictures/caterpillar.png"/></tile>
 <tile id="2"><image source="pictures/blowfish.png"/></tile>
 <tile id="3"><image source="pictures/boss.png"/></tile>
</tileset>
