#pragma once

class ArchiveRegistry;

// Every record class that a class file may contain, registered by its stored name.
const ArchiveRegistry& ClassFileRegistry();
