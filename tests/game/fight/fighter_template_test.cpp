// The shipped fighter templates and skin catalogue: they load, hang together
// as the fight code expects, and move as a fighter should.
#include <set>

#include "engine/data/scene_catalog.h"
#include "engine/render/art.h"
#include "game/fight/fighter_fixture.h"

namespace fighter_testing {
namespace {

constexpr float kGravity = -9.81f;

struct FighterTemplateTest : FighterTest {
  engine::SceneCatalog catalog{TF_ASSET_DIR};

  FighterTemplateTest() {
    physics.setGravity({0, kGravity});
    // The scene's own catalogue replaces the fixture's two-skin stand-in.
    world.destroy(world.find("_SkinCollector"));
    steps();
    ObjectRef skinsTemplate = catalog.loadTemplate(world, "fight/skin_collector");
    EXPECT_TRUE(skinsTemplate) << logText();
    Object& shipped = *world.instantiate(skinsTemplate);
    shipped.setName("_SkinCollector");
    skins = &shipped.require<game::SkinCollector>();
  }

  // A copy named as the scenes name it (a template copy is named "<name>(Clone)").
  Fighter spawn(const std::string& path, Vec2 at) {
    ObjectRef t = catalog.loadTemplate(world, path);
    EXPECT_TRUE(t) << logText();
    Object& root = *world.instantiate(t, {at.x, at.y, 0}, 0);
    root.setName(t->name());
    Object& body = *root.child("_BodyMain");
    return {&root,
            &body,
            &root.require<Stats>(),
            &body.require<Controll>(),
            nullptr,
            root.child("armR")};
  }

  Match spawnMatch() {
    Fighter hero = spawn("fighter/hero", {0, 0});
    Fighter bot = spawn("fighter/bot", {8, 0});
    config->players = {hero.body->ref(), bot.body->ref()};
    hero.control->startFight = bot.control->startFight = true;
    return {hero, bot};
  }
};

TEST_F(FighterTemplateTest, TheSkinCatalogueHasTwelveDistinctSkinsPricedByRank) {
  const size_t n = skins->head.size();
  EXPECT_GE(n, 12u);
  EXPECT_EQ(skins->body.size(), n);
  EXPECT_EQ(skins->hand.size(), n);
  EXPECT_EQ(skins->leg.size(), n);
  EXPECT_EQ(skins->skinName.size(), n);
  EXPECT_EQ(skins->skinPrice.size(), n);
  EXPECT_EQ(skins->hpBonus.size(), n);
  EXPECT_EQ(skins->skinPrice[0], 0);
  for (size_t i = 1; i < n; ++i) {
    EXPECT_GT(skins->skinPrice[i], skins->skinPrice[i - 1]);
    EXPECT_GE(skins->hpBonus[i], skins->hpBonus[i - 1]);
  }
  engine::ArtCatalogue art;
  art.loadFile(TF_ASSET_DIR "/art/skins.json");
  std::set<std::string> heads, names;
  for (size_t i = 0; i < n; ++i) {
    for (const auto* list : {&skins->head, &skins->body, &skins->hand, &skins->leg})
      EXPECT_TRUE(art.contains((*list)[i].id)) << (*list)[i].id;
    heads.insert(skins->head[i].id);
    names.insert(skins->skinName[i]);
  }
  EXPECT_EQ(heads.size(), n);
  EXPECT_EQ(names.size(), n);
}

TEST_F(FighterTemplateTest, BothFormsStartDressedBarredAndInGroupsOfTheirOwn) {
  store.setInt("curSkin", 3);
  Match m = spawnMatch();
  steps();
  EXPECT_EQ(m.hero.root->name(), "HERO");
  EXPECT_FALSE(m.hero.control->bot);
  EXPECT_EQ(m.enemy.root->name(), "Enemy");
  EXPECT_TRUE(m.enemy.control->bot);

  EXPECT_EQ(m.hero.stats->maxHp, 100 + skins->hpBonus[3]);
  const std::string head = skins->head[3].id;
  EXPECT_EQ(m.hero.root->descendant("headSprite")->require<engine::SpriteRenderer>().art.id, head);
  for (const Fighter* f : {&m.hero, &m.enemy}) {
    ASSERT_TRUE(f->stats->hpBar);
    EXPECT_FLOAT_EQ(f->stats->coefHp, 1 / f->stats->maxHp);
    EXPECT_EQ(f->stats->curPlayer, f->body->ref());
    EXPECT_EQ(f->stats->playerHero, m.hero.body->ref());
  }
  const int g1 = m.hero.body->require<engine::Collider2D>().group;
  const int g2 = m.enemy.body->require<engine::Collider2D>().group;
  EXPECT_LT(g1, 0);
  EXPECT_NE(g1, g2);
  for (const char* limb : {"head", "armL", "armR", "legL", "legR"}) {
    EXPECT_EQ(m.hero.root->child(limb)->require<engine::Collider2D>().group, g1) << limb;
    EXPECT_EQ(m.hero.root->child(limb)->tag(), "Hero");
  }
  EXPECT_EQ(world.totalFailures(), 0) << logText();
}

TEST_F(FighterTemplateTest, WithoutInputAFighterSinksSlowlyWithHangingLimbs) {
  Match m = spawnMatch();
  steps(150);  // 3 s
  const Vec2 v = rb(*m.hero.body).velocity();
  EXPECT_LT(v.y, -0.3f);
  EXPECT_GT(v.y, -1.5f);
  EXPECT_NEAR(v.x, 0, 0.05f);
  // Legs hang below the hips and the arms below the shoulders.
  for (const char* limb : {"armL", "armR", "legL", "legR"}) {
    Object& part = *m.hero.root->child(limb);
    EXPECT_LT(part.transformPoint({0, -0.5f}).y, part.position().y - 0.3f) << limb;
  }
}

TEST_F(FighterTemplateTest, SteeringIsImmediateAndTheLimbsAndSkinFollow) {
  Match m = spawnMatch();
  steps();
  input.setAxisOverride("Horizontal", 1);
  // 5.6 m/s is set at every step; the limbs, taken along by their hinges,
  // hold the torso back by a little.
  steps();
  EXPECT_GT(rb(*m.hero.body).velocity().x, 0.8f * 5.6f);
  steps(5);
  EXPECT_NEAR(rb(*m.hero.body).velocity().x, 5.6f, 0.6f);
  // Loops for two seconds: the limbs swing, stay on their pivots, and the
  // sprites stay on their limbs.
  for (int i = 0; i < 100; ++i) {
    const float a = static_cast<float>(i) * 0.3f;
    input.setAxisOverride("Horizontal", std::cos(a));
    input.setAxisOverride("Vertical", std::sin(a));
    steps();
    Object& body = *m.hero.body;
    for (auto [limb, pivot] : {std::pair{"armR", "pivotArmR"}, {"legL", "pivotLegL"}}) {
      const Vec2 joint = body.child(pivot)->position().xy();
      EXPECT_LT(engine::distance(m.hero.root->child(limb)->position().xy(), joint), 0.06f) << limb;
    }
    Object& arm = *m.hero.root->child("armR");
    Object& sprite = *m.hero.root->descendant("handR");
    EXPECT_LT(engine::distance(arm.position().xy(), sprite.position().xy()), 0.02f);
    EXPECT_NEAR(arm.rotation(), sprite.rotation(), 2.0f);
  }
  input.clearAxisOverride("Horizontal");
  input.clearAxisOverride("Vertical");
  rb(*m.hero.body).setVelocity({5, 0});
  steps(25);  // half a second of coasting
  EXPECT_LT(std::abs(rb(*m.hero.body).velocity().x), 1.2f);
}

TEST_F(FighterTemplateTest, ADeadBotFallsApartAndItsSpritesKeepToTheLimbs) {
  Match m = spawnMatch();
  steps();
  Object& arm = *m.enemy.root->child("armR");
  Object& sprite = *m.enemy.root->descendant("handR");
  ObjectRef root = m.enemy.root->ref(), armRef = arm.ref();
  m.enemy.stats->DoDamage(500, 1);
  EXPECT_EQ(config->deathNum, 1);
  steps(100);
  EXPECT_FALSE(m.enemy.root->child("_BodyMain"));
  ASSERT_TRUE(armRef);
  EXPECT_LT(rb(arm).velocity().y, -1);  // a loose limb falls on its own gravity
  EXPECT_LT(engine::distance(arm.position().xy(), sprite.position().xy()), 0.02f);
  steps(700);
  EXPECT_FALSE(armRef);
  EXPECT_TRUE(root);  // the root itself stays: nothing in the fight destroys it
}

}  // namespace
}  // namespace fighter_testing
