#include "app/arranque.h"
#include "app/consulta_impresion.h"
#include "app/login.h"
#include "app/mdi_principal.h"
#include "app/menus.h"
#include "core/ajustes_empresa.h"
#include "core/db/odbc.h"
#include "core/db/recordset.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "schema/crear_empresa.h"
#include "tests/support/morvel_test.h"

#include <QAction>
#include <memory>

using namespace morvel;
using namespace morvel::prueba;

// A company as company creation leaves it: its default user logs in, the splash's preparation
// upgrades it, and the program's own menu codes, menus and print query fit its schema.
class PruebaEmpresaCompleta : public QObject {
    Q_OBJECT
private slots:
    void init() { guion().reiniciar(); }
    void cleanup() { guion().verificar(); }

    void entrada_a_empresa_nueva() {
        EmpresaPrueba e(Esquema::Completa);
        QMap<QString, QString> a;
        if (e.backend() == Backend::SQLite) {
            a.insert("Database", e.nombre());
            registrar_fuente_odbc("PVNCOMPLETA", kControladorSqlite, a);
        } else {
            a.insert("Server", servidor_prueba().servidor);
            a.insert("Database", e.nombre());
            a.insert("User", servidor_prueba().usuario);
            registrar_fuente_odbc("PVNCOMPLETA", kControladorMysql, a);
        }
        guion().esperar_mensaje(kUsuarioNoExiste);
        QCOMPARE(iniciar_sesion("", "PVNCOMPLETA", "CONTABLE", "otra"), ResultadoLogin::UsuarioInvalido);
        QCOMPARE(iniciar_sesion("", "PVNCOMPLETA", "CONTABLE", clave_inicial_empresa()), ResultadoLogin::Correcto);
        QCOMPARE(sesion().usuario_tipo_codigo, QStringLiteral("V;000000000"));

        preparar_empresa(conexion());
        // The codes given to entries that changed data without one are in the catalogue and,
        // with the single user holding every code, granted to that user.
        for (const CodigoMenuAgregado& k : codigos_agregados()) QVERIFY2(tiene_permiso(k.codigo), k.codigo);
        QCOMPARE(empresa().empresa_rif, QStringLiteral("J000000000"));

        auto m = std::make_unique<MdiPrincipal>();
        m->show();
        m->refrescar();
        m->habilitar_menus_por_permiso();
        for (const EntradaMenu& en : entradas_menu())
            if (en.apertura == Apertura::Submenu && *en.codigo)
                QVERIFY2(m->accion(QString::fromUtf8(en.objeto))->isEnabled(), en.objeto);

        // The print query runs on the upgraded schema of both back ends.
        Recordset rs;
        rs.abrir("SELECT " + sesion().consulta_impresion_ventas + " WHERE encventa.numero = -1");
        QVERIFY(rs.eof());
        QVERIFY(rs.tiene_campo("total_igtf_dl"));
    }
};

MORVEL_TEST_DB(PruebaEmpresaCompleta)

#include "prueba_empresa_completa.moc"
