/*
 * Checks how the noun phrases of one clause are given the roles of subject, object and
 * predicative. Each table row describes the phrases and the verb by position and agreement
 * letters, Razporedi assigns the roles, and the result is compared as a string with one letter per
 * phrase. The first table covers agreement, word order, copulas, 'se' verbs and comparisons; the
 * second covers demonstratives beside a copula. The example sentences in the rows are only labels:
 * the positions and letters decide the outcome.
 */
#include "engine/parser/nadomestne_vloge.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace nadomestne_vloge {
namespace {

// A phrase at position p: letters "gender number person", cases "it"
// (nominative, accusative or both), 'k' after a comparing "kot".
T_ZVEZA Zveza(int32_t p, const char* crke, const char* skloni) {
  T_ZVEZA z;
  z.polozaj = p;
  z.spol = crke[0];
  z.stevilo = crke[1];
  // A noun has '-' here and a first-person pronoun has 'P', which must match the verb's lower-case
  // 'p'. That is why "-eP" becomes the subject of "pe", while the noun "me-" cannot be the subject
  // of "pm".
  z.oseba = crke[2];
  // The case letters are independent flags, so "it" stands for a form that may be either case and
  // "ik" for a nominative in a comparison.
  z.imenovalnik = std::string(skloni).find('i') != std::string::npos;
  z.tozilnik = std::string(skloni).find('t') != std::string::npos;
  z.primerjava = std::string(skloni).find('k') != std::string::npos;
  return z;
}

// The roles as letters: '.' by case, 'O' subject, 'P' object, '1'
// predicative, '-' none.
std::string Crke(const std::vector<Vloga>& v) {
  std::string s;
  // The letters follow the order of the phrases passed in, so position n of the string is the role
  // of phrase n. Any role not named below is shown as '.'.
  for (Vloga x : v) {
    s += x == Vloga::OSEBEK        ? 'O'
         : x == Vloga::PREDMET     ? 'P'
         : x == Vloga::POVEDKOVNIK ? '1'
         : x == Vloga::BREZ        ? '-'
                                   : '.';
  }
  return s;
}

// The verb's letters run person first and then number, unlike those of a phrase: "te" is third
// person singular. The participle's run gender first and then number, and "--" means there is none
// to agree with.
T_POVEDEK Povedek(int32_t p, const char* osebaStevilo, const char* deleznik, bool vez = false, bool se = false) {
  T_POVEDEK v;
  v.polozaj = p;
  v.oseba = osebaStevilo[0];
  v.stevilo = osebaStevilo[1];
  v.spolDeleznika = deleznik[0];
  v.steviloDeleznika = deleznik[1];
  v.vez = vez;
  v.se = se;
  return v;
}

// One clause's phrases and verb, and the roles they must get.
struct Primer {
  const char* opis;
  std::vector<T_ZVEZA> zveze;
  T_POVEDEK povedek;
  const char* vloge;
};

// Taking the array by reference lets the compiler deduce its length, so tables of different sizes
// share one check. EXPECT_EQ goes on after a failing row, so one run reports them all.
template <std::size_t N>
void Preveri(const Primer (&primeri)[N]) {
  for (const Primer& p : primeri) EXPECT_EQ(Crke(Razporedi(p.zveze, p.povedek)), p.vloge) << p.opis;
}

TEST(NadomestneVloge, OneSubjectPerClauseByAgreementAndOrder) {
  // In the first row both phrases agree with "te" and "me", so order decides: the one at 0, before
  // the verb at 2, is the subject and the one at 5 the object. Gender must match in the singular,
  // where "se-" fails against "me", but not in the plural, where "sm-" passes against "mm". A
  // default T_POVEDEK stands for a clause without a verb, and then even a nominative gets no role.
  const Primer primeri[] = {
      {"'Oddelek je pripravil posvet': the agreeing phrase before the verb is the subject, the one after it the object",
       {Zveza(0, "me-", "it"), Zveza(5, "me-", "it")}, Povedek(2, "te", "me"), "OP"},
      {"'Pripravili smo posvet': a noun is no first-person subject",
       {Zveza(3, "me-", "it")}, Povedek(0, "pm", "mm"), "P"},
      {"'Posvet je pripravila skupina': the nominative that agrees wins over the earlier phrase of both cases",
       {Zveza(0, "me-", "it"), Zveza(4, "ze-", "i")}, Povedek(1, "te", "ze"), "PO"},
      {"a singular phrase is not the subject of a plural verb",
       {Zveza(0, "se-", "it")}, Povedek(2, "tm", "--"), "P"},
      {"a neuter phrase is not the subject of a masculine participle",
       {Zveza(0, "se-", "it")}, Povedek(2, "te", "me"), "P"},
      {"a plural subject may be of mixed genders",
       {Zveza(0, "sm-", "it")}, Povedek(2, "tm", "mm"), "O"},
      {"'Se uporablja program': after a 'se' verb the phrase is the subject",
       {Zveza(3, "me-", "it")}, Povedek(1, "te", "--", false, true), "O"},
      {"after a transitive verb without a subject before it the phrase is the object",
       {Zveza(3, "me-", "it")}, Povedek(1, "te", "--"), "P"},
      {"'Petrol je podjetje': beside the subject of a copula the nominative is the predicative",
       {Zveza(0, "me-", "it"), Zveza(2, "se-", "it")}, Povedek(1, "te", "--", true), "O1"},
      {"a further nominative beside the subject gets no role",
       {Zveza(0, "me-", "i"), Zveza(1, "ze-", "i")}, Povedek(3, "te", "--"), "O-"},
      {"'Posvet je bil dogodek': of a copula's two nominatives the first is the subject",
       {Zveza(0, "me-", "it"), Zveza(3, "me-", "i")}, Povedek(1, "te", "me", true), "O1"},
      {"a nominative that does not agree keeps its case",
       {Zveza(0, "ze-", "i")}, Povedek(2, "tm", "--"), "."},
      {"an accusative-only phrase keeps its case",
       {Zveza(0, "ze-", "t")}, Povedek(2, "te", "--"), "."},
      {"'Nastopili so kot uvozniki': a nominative after a comparing 'kot' is no subject, and the next phrase may be",
       {Zveza(3, "mm-", "ik"), Zveza(5, "mm-", "it")}, Povedek(0, "tm", "mm"), "-P"},
      {"without a verb no phrase gets a role",
       {Zveza(0, "me-", "it"), Zveza(2, "ze-", "i")}, T_POVEDEK{}, "--"},
      {"a personal pronoun of the first person agrees with the first person",
       {Zveza(0, "-eP", "it")}, Povedek(1, "pe", "--"), "O"},
  };
  Preveri(primeri);
}

// A demonstrative pronoun phrase: letters as Zveza, marked demonstrative.
T_ZVEZA Kazalni(int32_t p, const char* crke, const char* skloni) {
  T_ZVEZA z = Zveza(p, crke, skloni);
  z.kazalni = true;
  return z;
}

TEST(NadomestneVloge, DemonstrativeBesideANounIsTheCopulasSubject) {
  // A neuter singular demonstrative stays the subject although the copula agrees with the noun:
  // "se-" beside "tm" and "mm" still gives "O1". The exception needs both a copula and a further
  // nominative. A feminine "ze-" has to agree and loses to the plural noun, and with a main verb
  // "to" becomes the object, giving "PO".
  const Primer primeri[] = {
      {"'To je moj brat': the neuter 'to' is the subject, the noun the predicative",
       {Kazalni(0, "se-", "it"), Zveza(2, "me-", "i")}, Povedek(1, "te", "--", true), "O1"},
      {"'To so bili časi': the copula agrees with the predicative, 'to' stays the subject",
       {Kazalni(0, "se-", "it"), Zveza(3, "mm-", "i")}, Povedek(2, "tm", "mm", true), "O1"},
      {"'Moj brat je to': after the copula as well",
       {Zveza(0, "me-", "i"), Kazalni(3, "se-", "it")}, Povedek(2, "te", "--", true), "1O"},
      {"'Ta je moj brat': an agreeing masculine 'ta'",
       {Kazalni(0, "me-", "i"), Zveza(2, "me-", "i")}, Povedek(1, "te", "--", true), "O1"},
      {"a feminine 'ta' that does not agree with the plural copula is no subject",
       {Kazalni(0, "ze-", "i"), Zveza(2, "mm-", "i")}, Povedek(1, "tm", "--", true), "1O"},
      {"'To je res': without a further nominative the ordinary choice",
       {Kazalni(0, "se-", "it")}, Povedek(1, "te", "--", true), "O"},
      {"'To so naredili delavci': not with a main verb",
       {Kazalni(0, "se-", "it"), Zveza(3, "mm-", "i")}, Povedek(2, "tm", "mm"), "PO"},
  };
  Preveri(primeri);
}

}  // namespace
}  // namespace nadomestne_vloge
