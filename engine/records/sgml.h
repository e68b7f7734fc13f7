// RSgml: the common root of the engine's text records and stage interfaces.
// It holds nothing and declares nothing; it only marks a class as belonging
// to the engine's text-processing family.
#pragma once

class RSgml {};
