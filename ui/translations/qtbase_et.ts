<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- The few texts of Qt that the window shows, in Estonian, the window's own
     language: the input boxes' menu, the error box's button and the buttons of
     the meter data dialog. Qt brings no Estonian translation of its own. -->
<TS version="2.1" language="et">
<context>
    <name>QLineEdit</name>
    <message><source>&amp;Undo</source><translation>&amp;Võta tagasi</translation></message>
    <message><source>&amp;Redo</source><translation>&amp;Tee uuesti</translation></message>
    <message><source>Cu&amp;t</source><translation>&amp;Lõika</translation></message>
    <message><source>&amp;Copy</source><translation>&amp;Kopeeri</translation></message>
    <message><source>&amp;Paste</source><translation>&amp;Aseta</translation></message>
    <message><source>Delete</source><translation>Kustuta</translation></message>
    <message><source>Select All</source><translation>Vali kõik</translation></message>
</context>
<context>
    <!-- The message box's and the dialog's buttons as most desktops have them. -->
    <name>QPlatformTheme</name>
    <message><source>OK</source><translation>OK</translation></message>
    <message><source>Cancel</source><translation>Loobu</translation></message>
</context>
<context>
    <!-- The same buttons under GNOME's theme. -->
    <name>QGnomeTheme</name>
    <message><source>&amp;OK</source><translation>&amp;OK</translation></message>
    <message><source>&amp;Cancel</source><translation>&amp;Loobu</translation></message>
</context>
</TS>
