// The statement lists of a new company: their size, order and tables, and their SQLite form.
#include "core/db/cadena_conexion.h"
#include "schema/analisis_mysql.h"
#include "schema/listas.h"
#include "schema/traduccion_sqlite.h"
#include "tests/support/morvel_test.h"

using namespace morvel;

namespace {

// The base tables in the order the list creates them (tipo_servicio is created twice, T66 and T67).
const char* const kTablasBase[] = {
    "consolidado", "maquinaria", "activo_fijo", "activo_fijo_dep", "alm_art", "articulos", "bancos", "beneficiarios",
    "cb_nro_cheques", "celula", "centro_costo", "clientes", "ctroc_ctac", "cuentas_bancarias",
    "cuentas_bancarias_edo_cta", "cy_art_prin", "cy_correlativos", "cy_dia", "det_mov_inv", "det_serv_die",
    "diezmos", "ejer_economico", "empresa", "enccompra", "enccontrato", "encventa", "enc_asiento", "enc_cxc",
    "enc_cxp", "enc_mov_inv", "enc_servicios", "flujo_efectivo", "grupo_activo_fijo", "ipc", "iva", "miembro",
    "nacionalidad", "plan_cuentas", "presentacion", "proceso", "profesion", "proveedor", "pro_usuario", "rel_gto",
    "rel_cob", "rencompra", "rencontrato", "renventa", "ren_asiento", "ren_cxc", "ren_cxp", "ren_servicios",
    "ret_islr", "ret_iva", "obras", "seriecontrato", "seriecontrato_pers", "serv_diarios", "sub_articulos",
    "tipoart", "tipo_celula", "tipo_centro_costo", "tipo_doc", "tipo_doc_pers", "tipo_doc_nro", "tipo_servicio",
    "tipo_servicio", "trabajador", "trab_auditoria", "trab_cargos", "trab_datos_adicionales", "trab_retencion",
    "trab_tipo_empleado", "trab_turno", "trab_turno_renglon", "conversion", "vendedores", "ubicacion", "unidad",
    "dpto", "trab_tipo_nomina", "trab_conceptos", "trab_vacaciones", "trab_constantes", "trab_personalizado",
    "trab_proceso_calendario", "Trab_Nomina", "Trab_pre_nomina", "trab_dias_trabajados", "trab_asistencia",
    "trab_intereses", "trab_dias_falto", "trab_dia_feriado", "trab_dscto_prestamo", "trab_observacion",
    "Trab_resultados", "trab_tasa_interes", "trab_HE", "trab_valor_manual", "trab_variables",
    "trab_variables_formulas", "trab_variables_sistema", "trab_the", "estado", "ciudad", "zonas", "notas",
    "ren_notas", "adiccontrato", "autcliente", "autcontrato", "bajcontrato", "cementerio", "parcontrato",
    "parentesco", "plan_finan", "plan_finan_adic", "plan_finan_asoc", "plan_finan_det", "religion", "responsable",
    "servicio", "doc_personalizado", "modcontrato", "Destino", "transporte", "enctarifa", "rentarifa", "deduccion",
    "encruta", "renruta", "vehiculo", "comision", "poliza", "clasificacion",
};

// The plain "CREATE TABLE" steps; every other one is "CREATE TABLE IF NOT EXISTS".
const int kSinIfNotExists[] = {1, 2, 45, 55, 78, 80, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96,
                               97, 98, 99, 100, 101, 102, 103, 107, 108, 123, 124, 125, 126, 127, 128, 129, 130,
                               131, 133, 134, 135};

}  // namespace

class PruebaListasEsquema : public QObject {
    Q_OBJECT
private slots:
    void tablas_base()
    {
        const auto& lista = lista_tablas_base();
        QCOMPARE(lista.size(), qsizetype(std::size(kTablasBase)));
        QCOMPARE(lista.size(), 135);
        for (int i = 0; i < lista.size(); ++i) {
            const int paso = i + 1;
            QCOMPARE(lista[i].etiqueta, QStringLiteral("T%1").arg(paso));
            QCOMPARE(lista[i].tabla, QString::fromLatin1(kTablasBase[i]));
            QString error;
            const auto tabla = mysql::leer_create_table(mysql::leer_tokens(lista[i].sql), &error);
            QVERIFY2(tabla, qPrintable(lista[i].etiqueta + u' ' + error));
            QCOMPARE(tabla->nombre, QString::fromLatin1(kTablasBase[i]));
            QVERIFY(!tabla->columnas.isEmpty());
            const bool plano = std::find(std::begin(kSinIfNotExists), std::end(kSinIfNotExists), paso) !=
                               std::end(kSinIfNotExists);
            QVERIFY2(tabla->si_no_existe == !plano, qPrintable(lista[i].etiqueta));
        }
        QCOMPARE(lista[66].sql, lista[65].sql);  // T67 repeats T66
        // the three statements whose table options differ
        QVERIFY(lista[6].sql.endsWith(QLatin1String("ENGINE=InnoDB AUTO_INCREMENT=7 DEFAULT CHARSET=latin1")));
        QVERIFY(lista[54].sql.endsWith(QLatin1String("ENGINE=InnoDB AUTO_INCREMENT=1 DEFAULT CHARSET=latin1")));
        QVERIFY(lista[131].sql.endsWith(QLatin1String(") ENGINE=InnoDB")));
        QVERIFY(lista[106].sql.startsWith(QLatin1String("Create Table notas (")));
        QVERIFY(lista[107].sql.startsWith(QLatin1String("Create Table ren_notas (")));
    }

    void claves_foraneas()
    {
        const auto& lista = lista_claves_foraneas();
        QCOMPARE(lista.size(), 59);
        QStringList tablas;
        for (const char* t : kTablasBase)
            tablas.append(QString::fromLatin1(t).toLower());
        int restricciones = 0;
        for (int i = 0; i < lista.size(); ++i) {
            QCOMPARE(lista[i].etiqueta, QStringLiteral("K%1").arg(i + 1));
            QVERIFY(lista[i].sql.startsWith(QStringLiteral("ALTER TABLE `%1`").arg(lista[i].tabla)));
            QVERIFY2(tablas.contains(lista[i].tabla.toLower()), qPrintable(lista[i].etiqueta));
            restricciones += static_cast<int>(lista[i].sql.count(QLatin1String("ADD CONSTRAINT")));
        }
        QCOMPARE(restricciones, 70);
        // Folded into the SQLite tables as the server applies them: all but K25, which reuses the
        // names fk_cmod and fk_cvend of K10 and is refused whole.
        const CreacionSqlite c = traducir_tablas_con_claves(textos(lista_tablas_base()), textos(lista));
        QCOMPARE(c.claves.size(), 59);
        QCOMPARE(c.claves_plegadas, 58);
        for (int i = 0; i < c.claves.size(); ++i) {
            QVERIFY(c.claves[i].omitida);
            QCOMPARE(c.claves[i].motivo.startsWith(QLatin1String("incluida")), i != 24);
        }
        QVERIFY(c.claves[24].motivo.contains(QLatin1String("fk_cmod")));
        QCOMPARE(c.tablas.size(), 135);
        for (const auto& t : c.tablas)
            QVERIFY(!t.omitida && t.motivo.isEmpty());
    }

    void datos_iniciales()
    {
        const auto& lista = lista_datos_iniciales();
        QCOMPARE(lista.size(), 26);
        int parametros = 0;
        for (int i = 0; i < lista.size(); ++i) {
            QCOMPARE(lista[i].etiqueta, QStringLiteral("D%1").arg(i + 1));
            QVERIFY(lista[i].sql.startsWith(QStringLiteral("INSERT INTO `%1`").arg(lista[i].tabla)));
            for (const auto& t : mysql::leer_tokens(lista[i].sql))
                if (t.tipo == mysql::TipoToken::Parametro) {
                    ++parametros;
                    QCOMPARE(lista[i].etiqueta, QStringLiteral("D5"));
                }
            // the formulas hold semicolons: the statement must still end where its marker says
            QVERIFY(!lista[i].sql.endsWith(u';'));
        }
        QCOMPARE(parametros, 1);
        QVERIFY(lista[12].sql.contains(QLatin1String("'IF(TSUELDOMES>3996;")));
    }
};

// The MySQL connection text of company creation and of every user of the server.
class PruebaCadenaConexionMysql : public QObject {
    Q_OBJECT
private slots:
    void cinco_piezas()
    {
        QCOMPARE(armar_cadena_conexion_mysql(QStringLiteral("srv"), QStringLiteral("PVNALFA"), QStringLiteral("root"),
                                             QStringLiteral("s3cr=t")),
                 QStringLiteral("SERVER=srv;PORT=3306;DATABASE=PVNALFA;USER=root;PASSWORD=s3cr=t; OPTION=3; "));
        QCOMPARE(armar_cadena_conexion_mysql(QStringLiteral("127.0.0.1"), QString(), QStringLiteral("u"), QString()),
                 QStringLiteral("SERVER=127.0.0.1;PORT=3306;DATABASE=;USER=u;PASSWORD=; OPTION=3; "));
    }
};

MORVEL_TEST(PruebaListasEsquema)
MORVEL_TEST(PruebaCadenaConexionMysql)

#include "prueba_listas.moc"
