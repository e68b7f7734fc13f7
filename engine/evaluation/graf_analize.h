// Records of the analysis graph and the relation scoring: the constituents
// of one evaluated analysis with their semantic ids, the possible pairs
// between them with relation codes, the per-id construction scores, the
// scored id pairs and the coordination groups.
#pragma once

#include <cstdint>

// Relation codes of a pair.
enum : uint8_t {
  RELACIJA_SAMOSTALNIK = 32,     // noun-phrase member to its head; member to subject
  RELACIJA_PRIPETA = 40,         // attach constituent of a clause level to a member
  RELACIJA_GLOBLJA = 48,         // member to the next deeper level's members
  RELACIJA_PRS = 56,             // PRS constituent to a noun-phrase member
  RELACIJA_PZV = 64,             // last member to a PRE under PZV
  RELACIJA_PDO_PRS = 80,         // predicate head to the PRS of a "-" PDO node
  RELACIJA_PDO_PRE = 88,         // predicate head to the PRE of a PDO/PZV/PRE node
  RELACIJA_VLOGA = 88,           // + 8 x role d (1 to 9): head to its argument
  RELACIJA_ZVA = 168,            // predicate head to the vocative argument
};

// One constituent of the graph.
struct T_CLEN_GRAFA {
  const char* SeznamId;      // its hexadecimal id list; null without ids or for STS
  int32_t PrviId;            // first id in the evaluator's id array
  int32_t SteviloId;
  uint32_t IzbraniId;        // fixed by the sense choice; 0 at creation
  const char* Vozlisce;      // a pronoun constituent's node, else null
  char* CrkaVida;            // a PRE under PZV: the PDO node's attribute letter
  uint8_t VrstaZaimka;       // 0, 16 or 32
  uint8_t Preuredi;          // write the ids back in score order
  uint8_t Stanje;            // 0 open, 1 fixed, 2 without ids, 3 excluded alternative
  int32_t Sklic;             // reference number being followed when made, 0 none
  int32_t PrviSklic;         // first reference of the same chain, 0 none
  uint8_t CelSklic;          // stands for a whole referenced constituent
};

// One possible pair of constituents.
struct T_MoZnIpAr {
  int32_t Prvi;
  int32_t Drugi;
  uint8_t Relacija;
  uint8_t Del;               // part index + 1 for head-to-argument pairs, else 0
  uint8_t Rezerva;
};

// One construction score of a semantic id.
struct T_PoMeNsKaOcEnA {
  uint32_t Id;
  int64_t Ocena;
};

// One scored pair of ids.
struct T_OCENA_PARA {
  uint32_t Prvi;
  uint32_t Drugi;
  int64_t Ocena;
  uint8_t Relacija;
  int16_t Par;               // the T_MoZnIpAr entry that produced it
};

// One coordination group.
struct T_SKUPINA_CLENOV {
  static constexpr int32_t IZBRANIH = 31;
  int32_t PrviClan;          // first index in the member list
  int32_t SteviloClanov;
  int64_t Ocena;             // 100 once evaluated
  int32_t Izbrana;           // chosen flag
  uint32_t IzbraniId[IZBRANIH];
};
