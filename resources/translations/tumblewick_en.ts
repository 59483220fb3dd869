<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>UniResources</name>
    <message>
        <source>Tumblewick</source>
        <translation>Tumblewick</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <source>Welcome Master Zevrin. Press F1 for instructions.</source>
        <translation>Welcome Master Zevrin. Press F1 for instructions.</translation>
    </message>
    <message>
        <source>We are pleased to be your magical dice, Zevrin. Roll dice by pressing the function keys.. By pressing more than once, rolls are stacked. Press enter to make me repeat the last roll.</source>
        <translation>We are pleased to be your magical dice, Zevrin. Roll dice by pressing the function keys.. By pressing more than once, rolls are stacked. Press enter to make me repeat the last roll.</translation>
    </message>
    <message>
        <source>Could not initialize speech engine, please correct the problem and try again. (%s)</source>
        <translation>Could not initialize speech engine, please correct the problem and try again. (%s)</translation>
    </message>
</context>
<context>
    <name>TVorpethSpeech</name>
    <message>
        <source>Speech Engine not initialized</source>
        <translation>Speech Engine not initialized</translation>
    </message>
    <message>
        <source>Specified Speech Engine not found</source>
        <translation>Specified Speech Engine not found</translation>
    </message>
    <message>
        <source>Speech Engine not selected</source>
        <translation>Speech Engine not selected</translation>
    </message>
    <message>
        <source>Cannot open file</source>
        <translation>Cannot open file</translation>
    </message>
</context>
</TS>
